// The page of every React app: the banner, the app's own content and the
// message line. Until the models are loaded the content is there but inert,
// under the turning spinner: the page looks finished from its first paint
// and nothing moves when the app gets ready. An app whose models did not
// load says why instead of showing controls that cannot work.
import { useSelector } from 'react-redux';
import Banner from '../Banner/Banner.jsx';
import Loading from '../Loading/Loading.jsx';

export default function AppFrame({ bannerText, children }) {
  const { modelIsLoading, model, message } = useSelector((state) => state.classification);
  const failed = !model && !modelIsLoading && message !== null;
  return (
    <main className="app">
      <Banner alt={bannerText} />
      {!failed && (
        <div className="content" inert={!model}>
          {children}
          {!model && <Loading />}
        </div>
      )}
      {message && <p id="status" className="message" role="alert">{message}</p>}
    </main>
  );
}
